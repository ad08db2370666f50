// Memory that reads as zero without being written: a large block from calloc is fresh pages from
// the kernel, and filling it with zeros would touch every page (one page fault each, which a
// start pays dearly for) only to write what is already there. The pages are touched first by
// whoever draws into them, on their own thread and time.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

namespace morvex {

// For a std::vector of plain numbers sized once, when it is made: every block comes from calloc,
// and value-initialising an element leaves the zero already there. A resize within the
// capacity would leave what was there before: make a new vector instead.
template <class T>
struct ZeroedAllocator {
    static_assert(std::is_trivial_v<T>);
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (void* p = std::calloc(n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    template <class U>
    void construct(U*) noexcept
    {
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept
    {
        return true;
    }
};

// A picture in the RGB32 format whose pixels are all 0; null for an empty size or when there is
// no memory for it.
QImage ZeroedImage(int width, int height);

} // namespace morvex
