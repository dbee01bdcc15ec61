#pragma once
// Placeholder; filled in with the reflection core.
namespace PX::Platform {
class TypeRegistry {};
}
