// Keeps a library target valid while its layer has no sources of its own yet.
