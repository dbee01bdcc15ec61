/*
 * Finds font files, opens them through SDL_ttf and keeps the handles by face, size and style.
 * FaceOrder turns a set name and a language into a list of indexes into faces_; FaceFor picks the
 * first of those with a glyph, and Font opens that face on demand. Each face owns its file's
 * bytes, which its open handles read from, so handles must be closed before the bytes go. A face
 * whose regular file fails is marked and passed over from then on. SetDataRoot drops the faces, so
 * indexes obtained before it must not be used after it.
 */
#include "platform/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/data/GameData.h"
#include "platform/render/TextStyle.h"

namespace PX::Platform {

namespace {

// Both "en-US" and "en_US" give "en". The result points into the tag, so it must not outlive it.
std::string_view PrimaryLanguage(std::string_view tag) {
  std::size_t dash = tag.find_first_of("-_");
  return dash == std::string_view::npos ? tag : tag.substr(0, dash);
}

bool SameLanguage(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for a negative char, which a non-ASCII byte can be.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::vector<std::filesystem::path> SystemFontFolders() {
  std::vector<std::filesystem::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.emplace_back(std::filesystem::path(home) / ".fonts");
  }
  return folders;
}

// Returns the first match of the walk, comparing names with their case. Errors go to ec instead of
// throwing; one while advancing ends the walk as not found.
std::string FindInFolder(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return {};
  std::filesystem::recursive_directory_iterator it(
      folder, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
  return {};
}

// Size takes the low 10 bits, bold bit 10, italic bit 11, outline the bits from 12 up: size 24,
// bold, outline 2 is 24 + 1024 + 8192 = 9240. A size of 1024 or more would run into the bold bit.
std::uint32_t FontKey(int size, bool bold, bool italic, int outline) {
  return static_cast<std::uint32_t>(size) | (bold ? 1u << 10 : 0u) | (italic ? 1u << 11 : 0u) |
         (static_cast<std::uint32_t>(outline) << 12);
}

}  // namespace

// A failed start is logged but leaves a usable object: Open then returns null for each request.
FontLibrary::FontLibrary() {
  if (TTF_Init() == 0) {
    ttfStarted_ = true;
  } else {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
  }
  sets_ = FontSets::BuiltIn();
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  CloseAll();
  if (ttfStarted_) TTF_Quit();
}

// Closes the handles but keeps the faces and their loaded bytes, so a face could be opened again
// without reading its file.
void FontLibrary::CloseAll() {
  for (Face& face : faces_) {
    for (auto& [key, font] : face.fonts) TTF_CloseFont(font);
    face.fonts.clear();
    if (face.probe) TTF_CloseFont(face.probe);
    face.probe = nullptr;
  }
}

void FontLibrary::SetDataRoot(std::string root) {
  // Setting the same root again keeps every open font and index.
  if (root == dataRoot_) return;
  dataRoot_ = std::move(root);
  CloseAll();
  faces_.clear();
  // The orders hold indexes into faces_, so they cannot outlive it.
  orders_.clear();
}

void FontLibrary::SetFontSets(FontSets sets) {
  sets_ = sets.fontSets.empty() ? FontSets::BuiltIn() : std::move(sets);
  // Faces stay, so indexes remain valid and a design that is also in the new sets is reused; only
  // the orders depend on the sets.
  orders_.clear();
}

std::string FontLibrary::Locate(std::string_view file, const std::string& dataRoot) {
  if (file.empty()) return {};
  std::error_code ec;
  if (!dataRoot.empty() && GameData::IsSafeRelativePath(file)) {
    std::filesystem::path inData = std::filesystem::path(dataRoot) / std::string(file);
    if (std::filesystem::is_regular_file(inData, ec)) return inData.string();
  }
  // Only the file's name is looked for among the system's fonts, so data cannot reach other files.
  std::string name = std::filesystem::path(std::string(file)).filename().string();
  if (name.empty() || name == "." || name == "..") return {};
  // Misses are remembered too, as empty paths, so a font installed later is not seen by a thread
  // that has already looked for it. Only system lookups are cached; the data folder is checked on
  // each call.
  static thread_local std::unordered_map<std::string, std::string> found;
  if (auto it = found.find(name); it != found.end()) return it->second;
  std::string path;
  for (const auto& folder : SystemFontFolders()) {
    path = FindInFolder(folder, name);
    if (!path.empty()) break;
  }
  found.emplace(name, path);
  return path;
}

// Lists each file once, in the order first met, and only locates files without opening them.
std::vector<std::string> FontLibrary::MissingFiles(const FontSets& sets, const std::string& dataRoot) {
  std::vector<std::string> missing;
  auto note = [&](const std::string& file) {
    if (file.empty() || !Locate(file, dataRoot).empty()) return;
    for (const std::string& m : missing)
      if (m == file) return;
    missing.push_back(file);
  };
  for (const FontSet& set : sets.fontSets) {
    for (const FontFace& face : set.faces) {
      note(face.file);
      note(face.boldFile);
    }
  }
  return missing;
}

// Faces are matched by both files and the index, not by languages, so sets that share a design
// share its handles. A face that is not found is still stored, marked failed, so that its error is
// logged once rather than at each lookup.
int FontLibrary::FaceIndex(const FontFace& design) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const FontFace& s = faces_[i].design;
    if (s.file == design.file && s.boldFile == design.boldFile && s.index == design.index)
      return static_cast<int>(i);
  }
  Face face;
  face.design = design;
  face.path = Locate(design.file, dataRoot_);
  if (face.path.empty()) {
    Log::Error("Font file '" + design.file +
               "' was not found in the data folder or the system's fonts; the next "
               "face of the set is used.");
    face.failed = true;
  }
  if (!design.boldFile.empty()) {
    face.boldPath = Locate(design.boldFile, dataRoot_);
    if (face.boldPath.empty()) {
      Log::Error("Font file '" + design.boldFile + "' was not found; bold is synthesised from '" +
                 design.file + "'.");
      face.boldFailed = true;
    }
  } else {
    // No bold file counts as a failed one, which makes Font embolden the regular face.
    face.boldFailed = true;
  }
  faces_.push_back(std::move(face));
  return static_cast<int>(faces_.size() - 1);
}

// Orders are cached by set name and primary language, so "en-US" and "en-GB" share one. The
// returned reference lasts until SetDataRoot or SetFontSets clears the orders.
const std::vector<int>& FontLibrary::FaceOrder(std::string_view setName, std::string_view language) {
  orderKey_.assign(setName);
  orderKey_.push_back('\n');
  orderKey_.append(PrimaryLanguage(language));
  if (auto it = orders_.find(orderKey_); it != orders_.end()) return it->second;

  const FontSet* set = sets_.Find(std::string(setName));
  if (!set) {
    if (!setName.empty() && setName != FontSets::kDefaultSet)
      Log::Warning("Font set '" + std::string(setName) + "' does not exist; '" + FontSets::kDefaultSet +
                   "' is used.");
    set = sets_.Find(FontSets::kDefaultSet);
    if (!set && !sets_.fontSets.empty()) set = &sets_.fontSets.front();
  }
  std::vector<int> first;
  std::vector<int> rest;
  if (set) {
    std::string_view lang = PrimaryLanguage(language);
    for (const FontFace& design : set->faces) {
      int index = FaceIndex(design);
      if (faces_[index].failed) continue;
      bool preferred = false;
      for (const std::string& l : design.languages)
        preferred = preferred || (!lang.empty() && SameLanguage(l, lang));
      (preferred ? first : rest).push_back(index);
    }
  }
  // Both groups keep the set's own order: with faces A (ja), B (no languages) and C (en), "en-GB"
  // gives C, A, B. An empty language prefers none.
  first.insert(first.end(), rest.begin(), rest.end());
  return orders_.emplace(orderKey_, std::move(first)).first->second;
}

bool FontLibrary::LoadBytes(Face& face, bool bold) {
  std::vector<std::uint8_t>& bytes = bold ? face.boldBytes : face.bytes;
  if (!bytes.empty()) return true;
  const std::string& path = bold ? face.boldPath : face.path;
  std::ifstream in(path, std::ios::binary);
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file is treated like an unreadable one; the mark stops later attempts.
  if (bytes.empty()) {
    Log::Error("Cannot read font file '" + path + "'.");
    (bold ? face.boldFailed : face.failed) = true;
    return false;
  }
  return true;
}

_TTF_Font* FontLibrary::Open(Face& face, bool bold, int size) {
  if (!ttfStarted_ || !LoadBytes(face, bold)) return nullptr;
  const std::vector<std::uint8_t>& bytes = bold ? face.boldBytes : face.bytes;
  // SDL reads this memory in place without copying it, so the vector must not change while the
  // font is open.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 passes ownership of rw to SDL_ttf, which frees it even when opening fails.
  TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, size, face.design.index) : nullptr;
  if (!font) {
    Log::Error("Cannot open font '" + (bold ? face.boldPath : face.path) + "' (face " +
               std::to_string(face.design.index) + "): " + TTF_GetError());
    (bold ? face.boldFailed : face.failed) = true;
  }
  return font;
}

_TTF_Font* FontLibrary::Font(int faceIndex, int size, bool bold, bool italic, int outline) {
  if (faceIndex < 0 || faceIndex >= FaceCount()) return nullptr;
  Face& face = faces_[faceIndex];
  if (face.failed) return nullptr;
  // Clamping comes before the key is built, so out-of-range requests share the entry of the
  // nearest allowed value.
  size = TextStyle::ClampSize(size);
  outline = outline < 0 ? 0 : outline > 64 ? 64 : outline;
  std::uint32_t key = FontKey(size, bold, italic, outline);
  if (auto it = face.fonts.find(key); it != face.fonts.end()) return it->second;
  bool boldFile = bold && !face.boldFailed;
  TTF_Font* font = Open(face, boldFile, size);
  if (!font && boldFile) font = Open(face, false, size);
  if (!font) return nullptr;
  int style = (bold && !boldFile ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  // Style and outline are state of the handle itself, which is why each combination has its own
  // and a cached one is never restyled.
  TTF_SetFontStyle(font, style);
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  face.fonts.emplace(key, font);
  return font;
}

bool FontLibrary::HasGlyph(int faceIndex, char32_t codePoint) {
  if (faceIndex < 0 || faceIndex >= FaceCount()) return false;
  Face& face = faces_[faceIndex];
  if (face.failed) return false;
  // The probe is kept apart from the sized fonts and opened once; which glyphs a face has does not
  // depend on the size.
  if (!face.probe) face.probe = Open(face, false, 16);
  return face.probe && TTF_GlyphIsProvided32(face.probe, codePoint) != 0;
}

// The earliest face in the order wins, even if later ones also have the glyph; -1 means none has
// it.
int FontLibrary::FaceFor(const std::vector<int>& order, char32_t codePoint) {
  for (int face : order)
    if (HasGlyph(face, codePoint)) return face;
  return -1;
}

void FontLibrary::ReportMissingGlyph(char32_t codePoint) {
  // Each code point is reported once in the library's lifetime, even if the font sets change.
  if (!reportedGlyphs_.insert(codePoint).second) return;
  char hex[16];
  // Pads to at least four digits: U+0041, but U+1F600.
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
  Log::Warning(std::string("No font of the set has a glyph for ") + hex +
               "; its missing-glyph box is drawn.");
}

}  // namespace PX::Platform
