#pragma once

#include <cstddef>
#include <functional>

// Runs work(i) for every i below count on a few threads at once, the calling one among them,
// and returns when all are done; the first exception a work throws is thrown again here, after
// the others have ended. The threads are kept waiting between calls; a call made while another
// runs (from a work, or from a second thread) runs its works on the calling thread alone. The
// work must touch nothing that another may touch at the same time: no sprite, no map, no widget,
// no object of the program's own.
void HwForEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& work);
