#pragma once
// A place in a line's shown text where something happens: a pause, an expression, a custom token.

#include <string>

namespace PX {

struct SpeechGap {
  int characterIndex = 0;  // in code points of the shown text
  float waitTime = -1.f;   // -1: no timed wait
  bool pauseIsIndefinite = false;
  int expressionID = -1;
  std::string tokenKey;
  std::string tokenValue;

  bool IsExpression() const { return expressionID >= 0 && waitTime < 0.f && !pauseIsIndefinite; }
};

}  // namespace PX
