// The stb implementation that Debian's libstb carries for the native build and our own
// sources do not define themselves.
#include <stb/stb_vorbis.h>  // without STB_VORBIS_HEADER_ONLY: the decoder itself
