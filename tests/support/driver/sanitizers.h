#pragma once

// SPICHRZ_ADDRESS_SANITIZER is defined in a build under the address sanitizer. GCC tells of it by a macro, Clang only
// through __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define SPICHRZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPICHRZ_ADDRESS_SANITIZER 1
#endif
#endif
