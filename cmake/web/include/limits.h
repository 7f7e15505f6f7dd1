// The browser toolchain's <limits.h> defines PAGE_SIZE as a macro, which breaks any C++ name of that
// spelling; nothing here needs the macro.
#pragma once
#include_next <limits.h>
#undef PAGE_SIZE
#undef PAGESIZE
