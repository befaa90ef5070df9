#include "member_selection.h"

QVector<sphere_2D> membersAt(const QVector<sphere_2D> &set, const QVector<int> &indexes)
{
    // Filled through data(): GCC 12 at -O3 warns falsely (-Wstringop-overflow) inside
    // QVector<sphere_2D>::append and on element writes through operator[].
    QVector<sphere_2D> members(indexes.size());
    sphere_2D *out = members.data();
    for (int k = 0; k < indexes.size(); ++k) {
        out[k] = set.at(indexes.at(k));
    }
    return members;
}
