// Fixed capacities of the data model.
#pragma once

namespace tv {

constexpr int MAXCELL = 4000;     // cells
constexpr int MAXWALL = 4001;     // walls (per-wall arrays)
constexpr int MAXNDG = 250;       // non-diffracting groins
constexpr int MAXDG = 250;        // diffracting groins
constexpr int MAXGRO = 500;       // merged groin list
constexpr int MAXDGSIDE = 500;    // exposed diffracting-groin sides (IXDG, YDG, DDG)
constexpr int MAXDB = 125;        // detached breakwaters (checked)
constexpr int MAXDBLIST = 250;    // breakwater lists as read
constexpr int MAXTIP = 252;       // breakwater tips + the two grid-end markers
constexpr int MAXSRC = 752;       // diffraction sources
constexpr int MAXCOMP = 753;      // compartments
constexpr int MAXKT = 1000;       // transmission coefficients
constexpr int MAXOUT = 500;       // print dates
constexpr int MAXSW = 4000;       // seawalls
constexpr int MAXBF = 250;        // beach fills
constexpr int MAXBP = 250;        // bypassing operations
constexpr int MAXINL = 250;       // inlets
constexpr int MAXDRED = 25000;    // dredging events
constexpr int MAXSTA = 4001;      // wave and tidal-current stations
constexpr int MAXKLEM = 500;      // budget cells, flux arrows
constexpr int MAXSERIES = 100000; // records per water-level or tidal-current series
constexpr int MAXWEVT = 1000000;  // wave events
constexpr int MAXSEG = 4001;      // segment lists of the alongshore parameters

}  // namespace tv
