#include <cstdio>
int main() { std::puts("pxtool"); return 0; }
