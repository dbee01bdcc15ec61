#pragma once
// The fonts text is shaped and drawn with: the faces of every font set, their files read once into memory,
// and an SDL_ttf font per (face, pixel size, bold, italic, outline) opened on first use. A face whose
// file cannot be found or opened logs one error and is skipped from then on; a code point no face has
// warns once and is drawn with the set's first face (its missing-glyph box). SDL stays out of this header.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/FontSets.h"

struct _TTF_Font;

namespace PX::Platform {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Font files named by a relative path are looked for here first.
  void SetDataRoot(std::string root);
  const std::string& DataRoot() const { return dataRoot_; }
  // Replaces the font sets (fonts opened so far stay open); an empty list means the built-in set.
  void SetFontSets(FontSets sets);
  const FontSets& Sets() const { return sets_; }

  // The faces of a set (an unknown name or an empty one: "Default", else the first set) in fallback order
  // for that language, missing faces left out. Empty when no face of the set can be used.
  const std::vector<int>& FaceOrder(std::string_view setName, std::string_view language);

  // The first face of the order with the code point; -1 when none has it.
  int FaceFor(const std::vector<int>& order, char32_t codePoint);
  bool HasGlyph(int face, char32_t codePoint);
  // Warns once per code point that no face of the set has it.
  void ReportMissingGlyph(char32_t codePoint);

  // The font of a face at a pixel size (1-512), or null when the face cannot be opened.
  _TTF_Font* Font(int face, int size, bool bold = false, bool italic = false, int outline = 0);
  int FaceCount() const { return static_cast<int>(faces_.size()); }
  const std::string& FacePath(int face) const { return faces_[face].path; }

  // Where a font file is: under the data root when it is there, else in the system's font folders; empty
  // when nowhere.
  static std::string Locate(std::string_view file, const std::string& dataRoot);
  // The files of the sets that cannot be found, as written.
  static std::vector<std::string> MissingFiles(const FontSets& sets, const std::string& dataRoot);

 private:
  struct Face {
    FontFace design;
    std::string path;
    std::string boldPath;
    bool failed = false;
    bool boldFailed = false;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> boldBytes;
    _TTF_Font* probe = nullptr;  // for glyph coverage
    std::unordered_map<std::uint32_t, _TTF_Font*> fonts;
  };

  int FaceIndex(const FontFace& design);
  bool LoadBytes(Face& face, bool bold);
  _TTF_Font* Open(Face& face, bool bold, int size);
  void CloseAll();

  std::string dataRoot_;
  FontSets sets_;
  std::vector<Face> faces_;
  std::unordered_map<std::string, std::vector<int>> orders_;
  std::string orderKey_;
  std::unordered_set<char32_t> reportedGlyphs_;
  bool ttfStarted_ = false;
};

}  // namespace PX::Platform
