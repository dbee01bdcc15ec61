#include "px/FieldNotes.h"

#include <cctype>

namespace PX {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsName(std::string_view s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
  for (char c : s)
    if (!IsNameChar(c)) return false;
  return true;
}

// The cells of a table row; a "|" inside backticks or escaped ("\|") stays in its cell.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  row = Trim(row);
  if (row.empty() || row.front() != '|') return cells;
  row.remove_prefix(1);
  std::string cell;
  bool inCode = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    if (c == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      cell += '|';
      ++i;
    } else if (c == '`') {
      inCode = !inCode;
      cell += c;
    } else if (c == '|' && !inCode) {
      cells.emplace_back(Trim(cell));
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!Trim(cell).empty()) cells.emplace_back(Trim(cell));
  return cells;
}

// The names a heading speaks of: every word that could name a type (it starts with a capital), but for
// those that begin a phrase.
std::vector<std::string> HeadingNames(std::string_view heading) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < heading.size();) {
    if (!IsNameChar(heading[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < heading.size() && IsNameChar(heading[end])) ++end;
    std::string_view word = heading.substr(i, end - i);
    // A capital followed by a word in lower case is prose ("Action parameters", "Movement settings").
    const bool prose = end + 1 < heading.size() && heading[end] == ' ' &&
                       std::islower(static_cast<unsigned char>(heading[end + 1]));
    if (std::isupper(static_cast<unsigned char>(word.front())) && !prose) names.emplace_back(word);
    i = end;
  }
  return names;
}

// "<!-- fields: A, B.c -->": the names listed; nothing when the line is no such marker.
std::vector<std::string> MarkerNames(std::string_view line) {
  constexpr std::string_view kOpen = "<!-- fields:";
  constexpr std::string_view kClose = "-->";
  line = Trim(line);
  if (line.substr(0, kOpen.size()) != kOpen || line.size() < kOpen.size() + kClose.size() ||
      line.substr(line.size() - kClose.size()) != kClose)
    return {};
  std::string_view list = line.substr(kOpen.size(), line.size() - kOpen.size() - kClose.size());
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view name = Trim(list.substr(0, comma));
    if (!name.empty()) names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return names;
}

// Every name in backticks in a field cell ("`loadingScene` / `loadingSceneName`", "set `name`").
std::vector<std::string> FieldNames(std::string_view cell) {
  std::vector<std::string> names;
  for (std::size_t open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view name = cell.substr(open + 1, close - open - 1);
    if (IsName(name)) names.emplace_back(name);
    open = close + 1;
  }
  return names;
}

}  // namespace

FieldNotes FieldNotes::Parse(std::string_view markdown) {
  FieldNotes notes;
  std::vector<std::string> headingNames;
  std::vector<std::string> markerNames;  // for the next table only
  std::vector<std::string> tableNames;   // of the table being read; empty outside a field table
  int meaningColumn = -1;
  bool inFence = false;
  while (!markdown.empty()) {
    const std::size_t end = markdown.find('\n');
    const std::string_view line = markdown.substr(0, end);
    markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
    const std::string_view trimmed = Trim(line);
    if (trimmed.substr(0, 3) == "```") inFence = !inFence;
    if (inFence) continue;
    if (!trimmed.empty() && trimmed.front() == '#') {
      headingNames = HeadingNames(trimmed);
      markerNames.clear();
      tableNames.clear();
      continue;
    }
    if (std::vector<std::string> marked = MarkerNames(trimmed); !marked.empty()) {
      markerNames = std::move(marked);
      continue;
    }
    const std::vector<std::string> cells = Cells(trimmed);
    if (cells.empty()) {
      if (!trimmed.empty()) markerNames.clear();  // a marker speaks of the table right after it
      tableNames.clear();
      continue;
    }
    if (tableNames.empty()) {
      // A table starts with its header row: a field table's first column is "field".
      if (cells.front() != "field") continue;
      tableNames = markerNames.empty() ? headingNames : markerNames;
      markerNames.clear();
      meaningColumn = static_cast<int>(cells.size()) - 1;
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == "meaning") meaningColumn = static_cast<int>(i);
      if (tableNames.empty()) tableNames.push_back({});  // read, but belonging to nothing
      continue;
    }
    if (cells.front().find_first_not_of("-: ") == std::string::npos) continue;  // the |---| row
    if (meaningColumn < 0 || meaningColumn >= static_cast<int>(cells.size())) continue;
    const std::string& meaning = cells[static_cast<std::size_t>(meaningColumn)];
    if (meaning.empty()) continue;
    for (const std::string& field : FieldNames(cells.front()))
      for (const std::string& scope : tableNames)
        if (!scope.empty()) notes.notes_[scope].emplace(field, meaning);
  }
  return notes;
}

std::string FieldNotes::Find(const std::vector<std::string>& scopes, std::string_view field) const {
  for (const std::string& scope : scopes) {
    auto owner = notes_.find(scope);
    if (owner == notes_.end()) continue;
    if (auto it = owner->second.find(field); it != owner->second.end()) return it->second;
  }
  return {};
}

}  // namespace PX
