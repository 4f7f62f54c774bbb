#include "LevelInfo.hpp"

#include <cstddef>

bool LevelInfo::isValidCategoryNumber(int categoryNumber) {
    return categoryNumber >= 1 && categoryNumber <= kCategoryCount;
}

int LevelInfo::categoryNumberOrDefault(int categoryNumber) {
    return isValidCategoryNumber(categoryNumber) ? categoryNumber : kFirstCategory;
}

std::string LevelInfo::categoryName(int categoryNumber) {
    const int number = categoryNumberOrDefault(categoryNumber);
    return std::string(categoryArray[static_cast<std::size_t>(number - 1)]);
}
