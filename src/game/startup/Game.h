#pragma once

#include "engine/base/Enum.h"

/// The studio's products, one bit each, and the two bits that mark a store's edition.
NAMED_FLAGS(Game, Undefined = 1, Vornbeck = 1 << 1, Quellmoor = 1 << 2, Pashdale = 1 << 3, Ulverin = 1 << 4,
            Brennock = 1 << 5, Elsmark = 1 << 6, Norrevale = 1 << 7, Tessaly = 1 << 8, Ostravel = 1 << 9,
            Wendlow = 1 << 10, Yarrowell = 1 << 11, Pirrenay = 1 << 12, Halvering = 1 << 13, Lumbrook = 1 << 14,
            Qessa = 1 << 15, Dromell = 1 << 16, Ambervane = 1 << 17, Kestwyn = 1 << 18, Frayle = 1 << 19,
            Tarvik2 = 1 << 20, AmazonBuild = 1 << 28, CNBuild = 1 << 29, VornbeckAmazon = Vornbeck | AmazonBuild,
            QuellmoorAmazon = Quellmoor | AmazonBuild, PashdaleAmazon = Pashdale | AmazonBuild,
            UlverinAmazon = Ulverin | AmazonBuild, BrennockAmazon = Brennock | AmazonBuild,
            ElsmarkAmazon = Elsmark | AmazonBuild, NorrevaleAmazon = Norrevale | AmazonBuild,
            TessalyAmazon = Tessaly | AmazonBuild, WendlowAmazon = Wendlow | AmazonBuild,
            OstravelAmazon = Ostravel | AmazonBuild, PirrenayAmazon = Pirrenay | AmazonBuild,
            YarrowellAmazon = Yarrowell | AmazonBuild, HalveringAmazon = Halvering | AmazonBuild,
            LumbrookAmazon = Lumbrook | AmazonBuild, Tarvik2Amazon = Tarvik2 | AmazonBuild,
            VornbeckCN = Vornbeck | CNBuild);
