// A generic value record for list pickers and short-lived tuples; never saved.
#pragma once

#include "core/records/RecordBase.h"

struct ComModel {
    struct KeyValueModel {
        FIELDS(
            (Str, Key),
            (Str, Value_string),
            (Str, Value_int),
            (Str, Value_float))
    };

    FIELDS(
        (Str, Id),
        (int, Value_int),
        (float, Value_float),
        (double, Value_double),
        (Str, Value_string1),
        (Str, Value_string2),
        (Str, Value_string3),
        (Str, Value_string4),
        (Str, Value_string5))
};
