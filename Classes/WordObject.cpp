#include "WordObject.hpp"

bool operator==(const WordObject& a, const WordObject& b) {
    return a.word == b.word && a.position == b.position && a.direction == b.direction;
}

bool operator!=(const WordObject& a, const WordObject& b) {
    return !(a == b);
}
