#pragma once
namespace PX::Platform {
class DataCheck;
}

namespace PX {
// Adds the framework's own checks to a data check: References.json and the eight manager records it names,
// each read with its type's fields; every action-list asset (actionlists/*.json) read as one; and the skip
// targets of every list, in assets and in the scenes, which must stay inside their list.
void AddFrameworkDataChecks(Platform::DataCheck& check);
}  // namespace PX
