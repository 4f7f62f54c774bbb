// The page converts no text between character sets: SDL2_mixer's MP3 tag reader (the game's MP3s
// carry no tags) is the only caller, and libc's iconv tables would cost the page 115 kB. These
// take iconv's place at link time and refuse every conversion, as iconv does for a pair of
// character sets it does not know.
#include <cerrno>
#include <cstddef>
#include <iconv.h>

extern "C" {

iconv_t iconv_open(const char* /*to*/, const char* /*from*/) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

size_t iconv(iconv_t /*cd*/, char** /*in*/, size_t* /*inLeft*/, char** /*out*/, size_t* /*outLeft*/) {
    errno = EBADF;
    return static_cast<size_t>(-1);
}

int iconv_close(iconv_t /*cd*/) {
    return 0;
}
}
