#pragma once
// Text tokens: the parts of shown text that stand for values known only at display time.
//
//   [K:V]            a key listed in RuntimeVariables::textEventTokenKeys: game code's answer to
//                    OnRequestTextTokenReplacement(K, V)
//   [line:N]         translation line N in the current language
//   [param:N]        parameter N's value as its save text (only when parameters are given)
//   [var:N] [Var:N]  global variable N's text form
//   [localvar:N]     the scene's local variable N
//   [compvar:C:N]    variable N of the Variables component on the object with constant ID C (C > 0)
//   [paramlabel:N]   parameter N's label (only when parameters are given)
//   [token:N]        custom token N (last, once)
//
// [param:], [paramlabel:], [var:], [Var:] and [localvar:] also take a label in place of N ("[var:Coins]");
// text of digits only always reads as a number.
//
// Game-code tokens are answered once. The others are replaced in passes: in each pass, each kind in the
// order above looks at the first token of its kind only, and when that token names something that exists
// every identical token in the text is replaced. A value may itself hold tokens, so passes repeat until a
// pass leaves the text unchanged, at most kMaxPasses times; a replacement that would take the text past
// kMaxTextBytes is not made and replacing stops (both logged), so a value that holds its own token twice
// cannot grow the text without end. A token that names nothing, or no number, stays as written (logged).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace PX {

class ActionParameter;
class LocalVariables;

class TextTokens {
 public:
  static constexpr int kMaxPasses = 20;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;

  // Without a component given, local variables are the current scene's.
  static std::string Convert(const std::string& text, int language, LocalVariables* localVariables,
                             std::span<const ActionParameter> parameters);

  // Replaces every `token` in the text. When the result would be longer than kMaxTextBytes the text is
  // left as it was, a warning is logged and the answer is false.
  static bool ReplaceEvery(std::string& text, std::string_view token, std::string_view replacement);
};

}  // namespace PX
