#ifndef GRANUDISTPARALLEL_H
#define GRANUDISTPARALLEL_H

#include "granudist_export.h"

#include <QtGlobal>

#include <functional>

// Splits the long loops of Granudist and Sievesim over the machine's cores. The pieces of
// one split run on the calling thread and on workers shared by the whole process; a split
// that finds them busy (another caller's, or its own when it is made from inside a piece)
// runs all its pieces on the calling thread instead, so a caller never waits for another
// and the threads at work stay within the workers plus the callers themselves.
class GRANUDIST_EXPORT GranudistParallel
{
public:
    // Threads one split may use: QThread::idealThreadCount() unless chosen otherwise.
    static int threadCount();
    // Chooses the thread count of later splits; 0 or less follows the machine again.
    // Comparisons of the split with the plain loop (tests, benchmarks) choose 1.
    static void setThreadCount(int threads);

    // Pieces for `work` units of which no piece should hold fewer than `smallestPiece`:
    // 1 for small work or a single thread, else up to a few per thread, so that pieces of
    // uneven cost still keep every thread busy.
    static int pieceCount(qint64 work, qint64 smallestPiece);

    // Calls work(p) once for every p in [0, pieces) and returns when all are done. The
    // pieces run concurrently and in no fixed order; `work` must not throw.
    static void forEachPiece(int pieces, const std::function<void(int)> &work);
};

#endif
