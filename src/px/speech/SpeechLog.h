#pragma once
// The record of one spoken line: what was said, by whom, under which translation line.

#include <string>

namespace PX {

struct SpeechLog {
  std::string fullText;  // without tokens and rich-text tags
  std::string speakerName;
  int lineID = -1;
  std::string textWithRichTextTags;
};

}  // namespace PX
