#pragma once
namespace PX::Platform {
class TypeRegistry;
}

// Registers the game's own script types together with the framework's and the engine's. Idempotent.
void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry);
