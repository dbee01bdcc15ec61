#pragma once
namespace PX::Platform {
class DataCheck;
}

namespace PX {
// Adds the framework's own checks to a data check: References.json and the eight manager records it names,
// each read with its type's fields.
void AddFrameworkDataChecks(Platform::DataCheck& check);
}  // namespace PX
