#include <cstdio>
int main() { std::puts("pennatrix"); return 0; }
