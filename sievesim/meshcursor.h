#ifndef MESHCURSOR_H
#define MESHCURSOR_H

#include <cstdint>

// Round-robin cursor over the holes of a sieve (internal to the library).
namespace meshcursor {

// A cursor at or past the last hole, or a negative one, starts over at hole 0.
inline int next(int cursor, int count)
{
    if (cursor < 0 || cursor >= count - 1)
        return 0;
    return cursor + 1;
}

// The same as `steps` calls of next(); count must be positive and steps at least 1.
inline int advance(int cursor, int count, int steps)
{
    const int first = next(cursor, count);
    return static_cast<int>((static_cast<std::int64_t>(first) + steps - 1) % count);
}

} // namespace meshcursor

#endif
