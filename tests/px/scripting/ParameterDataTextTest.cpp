/*
 * Checks that a list of action parameters can be written out as one save string and read back.
 * Join writes the values in list order with a separator between them, and Load puts the pieces
 * back in that order, so it needs a list that already has its parameters and their types.
 */
#include "px/scripting/ParameterDataText.h"

#include <gtest/gtest.h>

#include <vector>

#include "px/scripting/ActionParameter.h"

namespace PX {
namespace {

// IDs 0, 1 and 2 match the positions in the list. Each reference is used up before the next
// emplace_back, which may move the elements and leave it dangling.
std::vector<ActionParameter> Parameters() {
  std::vector<ActionParameter> parameters;
  ActionParameter& text = parameters.emplace_back(0);
  text.parameterType = ParameterType::String;
  ActionParameter& number = parameters.emplace_back(1);
  number.parameterType = ParameterType::Integer;
  ActionParameter& flag = parameters.emplace_back(2);
  flag.parameterType = ParameterType::Boolean;
  return parameters;
}

TEST(ParameterDataTextTest, JoinsTheSaveTextsAndReadsThemBackInOrder) {
  std::vector<ActionParameter> parameters = Parameters();
  parameters[0].stringValue = "a|b:c";
  parameters[1].intValue = 7;
  parameters[2].intValue = 1;
  const std::string text = ParameterDataText::Join(parameters);
  EXPECT_EQ(text, "a*PIPE*b*COLON*c{PARAM_SEP}7{PARAM_SEP}1");

  std::vector<ActionParameter> read = Parameters();
  ParameterDataText::Load(read, text);
  EXPECT_EQ(read[0].stringValue, "a|b:c");
  EXPECT_EQ(read[1].intValue, 7);
  EXPECT_EQ(read[2].intValue, 1);
}

TEST(ParameterDataTextTest, ATextHoldingTheSeparatorShiftsNoOtherParameter) {
  std::vector<ActionParameter> parameters = Parameters();
  parameters[0].stringValue = "before{PARAM_SEP}after";
  parameters[1].intValue = 7;
  parameters[2].intValue = 1;
  const std::string text = ParameterDataText::Join(parameters);
  // The braces inside the value become asterisks, so the text splits at two separators into three
  // pieces and 7 stays with the integer.
  EXPECT_EQ(text, "before*PARAM_SEP*after{PARAM_SEP}7{PARAM_SEP}1");

  std::vector<ActionParameter> read = Parameters();
  ParameterDataText::Load(read, text);
  EXPECT_EQ(read[0].stringValue, "before{PARAM_SEP}after");
  EXPECT_EQ(read[1].intValue, 7);
  EXPECT_EQ(read[2].intValue, 1);
}

TEST(ParameterDataTextTest, OlderAndShorterTextsStillRead) {
  std::vector<ActionParameter> read = Parameters();
  // Set to 1 first, so that a reset to 0 would show: the text has two pieces for three parameters.
  read[2].intValue = 1;
  ParameterDataText::Load(read, "plain text{PARAM_SEP}3");
  EXPECT_EQ(read[0].stringValue, "plain text");
  EXPECT_EQ(read[1].intValue, 3);
  EXPECT_EQ(read[2].intValue, 1) << "a parameter beyond the text keeps its value";
}

}  // namespace
}  // namespace PX
