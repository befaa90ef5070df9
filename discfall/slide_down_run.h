#pragma once

#include "dpoint.h"
#include "pile_index.h"
#include "slide_down_deposition.h"
#include "sphere_2d.h"
#include "zone_square.h"

#include <vector>

// Settles circles one at a time on a pile held by a PileIndex. A restart does
// not copy the pile: it narrows a view of it (a height limit and the circles
// rolled on so far), which selects exactly the members a fresh pile would hold.
class SlideDownRun
{
public:
    SlideDownRun(PileIndex &pile, zone_square zone, double pi, SlideDownDeposition::Counters &work);

    // The circle at its resting place, or at its start with failed set.
    sphere_2D settle(sphere_2D circle, bool fromTop);

private:
    enum class Roll { Rest, Restart, Failed };

    struct Slot
    {
        bool set = false;
        dpoint at;
        void take(dpoint p)
        {
            set = true;
            at = p;
        }
    };

    bool fits(const sphere_2D &circle) const;
    bool inView(int index) const;
    bool isClearOfView(dpoint p, double r);
    bool moveToClearRow(sphere_2D &circle);
    int highestContact(const sphere_2D &circle, bool &columnEmpty);
    Roll roll(sphere_2D &circle, int hit);
    // Moves the circle into the cradle of the hit circle and each touching member in
    // turn; the first cradle is the one nearer to firstChoice, later ones the ones
    // nearer to the circle.
    bool moveToSupport(sphere_2D &circle, int hit, int &support, dpoint firstChoice);
    // edge is the wall or floor place, whichever the step reached.
    Roll choose(sphere_2D &circle, const Slot &twoSupports, const Slot &edge, int hit,
                int support) const;
    void keepBetweenWalls(sphere_2D &circle) const;
    bool isPlaceable(const sphere_2D &circle);
    // Inside the zone and clear of the whole pile (or of the members in view), both
    // up to a relative 1e-9.
    bool isSoundRest(dpoint c, double r, bool viewOnly);
    double margin(double r) const;

    PileIndex &pile;
    zone_square zone;
    double pi;
    SlideDownDeposition::Counters &work;

    double heightLimit = 0.0;
    bool restRulesByView = false;
    int drop = 0;
    std::vector<int> excludedInDrop;
    std::vector<int> candidates;
};
