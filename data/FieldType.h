#pragma once

namespace data {

// Type of a field, from the PostgreSQL type of its column:
// int2/int4/int8 -> Integer; numeric/float4/float8 -> Float;
// text/varchar/bpchar/name -> String; date/timestamp/timestamptz -> DateTime;
// bytea -> Blob; bool -> Boolean; anything else -> Unknown (read as text).
enum class FieldType {
    Unknown,
    String,
    Integer,
    Float,
    DateTime,
    Blob,
    Boolean,
};

} // namespace data
