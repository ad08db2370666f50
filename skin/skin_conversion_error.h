// The error a skin value raises when it does not convert.
#pragma once

#include <stdexcept>

namespace morvex {

// A value of the skin that does not convert (or names something that does not exist). It ends
// the read; the skin loader then falls back to the built-in skin without a message.
class SkinConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace morvex
