#pragma once

template <class T>
class RecordFields;

// The player's result on one day's castle, as the daily record keeps it.
class DailyCastleDay {
  public:
    enum Result { NOT_TRIED = 0, TRIED = 1, WON = 2, WON_NO_HINT = 3 };

    int day = 0;  // days since 1970-01-01
    int result = NOT_TRIED;

    static const RecordFields<DailyCastleDay>& Fields();
};
