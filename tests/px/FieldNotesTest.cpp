/*
 * Feeds a small Markdown reference to FieldNotes::Parse and asks the result for fields by scope
 * and name. Scopes come from headings that list type names or from a 'fields:' marker placed
 * before a table. Lookups that must give a meaning stand beside lookups that must give nothing, so
 * a parser that takes too much fails as surely as one that takes too little.
 */
#include "px/FieldNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PX {
namespace {

// A reference in small: the kinds of heading, marker and table the real one has.
constexpr const char* kReference = R"(# Designers' data reference

## Action lists

| field | kind | default | meaning |
|---|---|---|---|
| `prose` | text | empty | a heading of words speaks of no type |

### Colliders: PolygonCollider2D, BoxCollider2D

| field | kind | default | meaning |
|---|---|---|---|
| `isTrigger` | bool | false | reports contacts without stopping anything |
| `offset`, `size` | Vector2 | 0 | where the shape sits |
| `separator` | text | `"|"` | what stands between `a|b` entries \| escaped |
| `silent` | bool | false | |

### Actions

<!-- fields: Action, VariablesManager.vars -->
| field | kind | default | meaning |
|---|---|---|---|
| set `label` | text | empty | the action's name |

```json
| field | kind | default | meaning |
| `fenced` | text | | a table inside a code block is an example |
```

| kind | fields | what it does |
|---|---|---|
| `ActionPause` | `timeToPause` | waits |

Text between a marker and a table ends the marker's say:

<!-- fields: Orphan -->
Some words.

| field | kind | meaning |
|---|---|---|
| `later` | text | documented under the heading, not the marker |
)";

TEST(FieldNotesTest, ReadsTheMeaningOfEachFieldUnderTheNamesItsTableBelongsTo) {
  const FieldNotes notes = FieldNotes::Parse(kReference);
  struct Case {
    std::vector<std::string> scopes;
    const char* field;
    const char* meaning;  // empty: none
  };
  // The separator row shows how a cell is cut: a bar inside backticks and a bar after a backslash
  // both belong to the text, and the backslash goes. For label, ActionPause has no note, so the
  // answer comes from its second scope, Action.
  const Case cases[] = {
      {{"BoxCollider2D"}, "isTrigger", "reports contacts without stopping anything"},
      {{"PolygonCollider2D"}, "size", "where the shape sits"},
      {{"PolygonCollider2D"}, "offset", "where the shape sits"},
      {{"BoxCollider2D"}, "separator", "what stands between `a|b` entries | escaped"},
      {{"BoxCollider2D"}, "silent", ""},
      {{"Action"}, "prose", ""},                                  // a word that begins a phrase names nothing
      {{"ActionPause", "Action"}, "label", "the action's name"},  // by the base, through the marker
      {{"VariablesManager.vars", "VariablesManager"}, "label", "the action's name"},
      {{"Actions"}, "label", ""},
      {{"Action"}, "fenced", ""},
      {{"ActionPause"}, "timeToPause", ""},  // a table of kinds is no field table
      {{"Orphan"}, "later", ""},
      {{"Actions"}, "later", "documented under the heading, not the marker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scopes.front() + "." + c.field);
    // An empty meaning stands both for a field whose cell is blank, like silent, and for one that
    // is not found, like prose.
    EXPECT_EQ(notes.Find(c.scopes, c.field), c.meaning);
  }
}

}  // namespace
}  // namespace PX
