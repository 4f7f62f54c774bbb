#include <cstdio>

// The screens are not built yet; say so rather than pretend to play.
int main() {
    std::puts("Veka Tolmik: everything is built, but the game has no screens yet.");
    return 0;
}
