#include <cstdio>

int main() {
    std::puts("heartbloom");
    return 0;
}
