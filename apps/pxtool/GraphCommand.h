#pragma once
// pxtool graph FILE [--list NAME] [-o OUT.svg|png|dot]: an action list drawn as a graph.

namespace PX::Tool {

int Graph(int argc, char** argv);

}  // namespace PX::Tool
