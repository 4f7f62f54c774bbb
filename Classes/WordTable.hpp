#pragma once

#include <map>
#include <string>
#include <vector>

/// The words of one category by length: for each length, its words in file order.
using WordsByLength = std::map<int, std::vector<std::string>>;

/// The word table the word list reader fills and the grid generator draws from.
struct WordTable {
    /// minWordLength when nothing was read.
    static constexpr int kNoMinWordLength = 9999;
    /// maxWordLength when nothing was read.
    static constexpr int kNoMaxWordLength = 0;

    /// Words filed under their byte length as written in the file, white space removed.
    WordsByLength wordsByLength;
    /// The smallest length filed; kNoMinWordLength when nothing was read.
    int minWordLength = kNoMinWordLength;
    /// The largest length filed; kNoMaxWordLength when nothing was read.
    int maxWordLength = kNoMaxWordLength;
};
