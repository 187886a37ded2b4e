#pragma once

// How the trainer's windows write its figures.

#include <QString>
#include <cstdint>
#include <optional>

// Credits to two decimals: "6.80".
QString creditsText(double credits);

// A whole number of credits with its noun: "1 credit", "15 credits".
QString creditCountText(int credits);

// What a hold costs against the best one, in credits to two decimals; a positive cost too small
// for two decimals is "less than 0.01", never "0.00". The brief form, for narrow columns, writes
// it "<0.01".
QString costText(double credits);
QString briefCostText(double credits);

// A hold's value per credit to four decimals: "0.4532".
QString perCreditText(double value);

// A return to two decimals with a percent sign: 0.9954 is "99.54%".
QString percentText(double fraction);

// A share to three decimals with a percent sign: 0.02345 is "2.345%"; a share too small for
// three decimals is "<0.001%", never "0.000%".
QString shareText(double fraction);
// A return to four decimals with a spaced percent sign: 0.995439 is "99.5439 %".
QString preciseReturnText(double fraction);
// A game's best-play return, or "calculating" while it is not known.
QString bestReturnText(std::optional<double> fraction);

// A return of the player's games, or "-" before there is one.
QString returnText(std::optional<double> fraction);

// A count in plain decimal.
QString countText(int64_t count);
