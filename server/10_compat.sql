-- Compatibility objects for SQL written in Oracle's dialect.
--
-- public.trunc(date-time) cuts a date-time to the start of its day, as
-- Oracle's TRUNC(date) does, so TRUNC(column) needs no translation.
-- PostgreSQL already has trunc() for numbers; these overloads only add the
-- date-time argument types.

CREATE OR REPLACE FUNCTION public.trunc(p_value timestamp without time zone)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT date_trunc('day', p_value) $$;

CREATE OR REPLACE FUNCTION public.trunc(p_value date)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::timestamp without time zone $$;

-- A time-zone-aware value is cut in the session's time zone.
CREATE OR REPLACE FUNCTION public.trunc(p_value timestamp with time zone)
RETURNS timestamp without time zone
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT date_trunc('day', p_value::timestamp without time zone) $$;

-- One row, one column, for people who type Oracle SQL by hand
-- ("select sysdate from dual"). The data layer drops FROM DUAL itself.
CREATE OR REPLACE VIEW public.dual AS
    SELECT 'X'::varchar(1) AS dummy;

GRANT SELECT ON public.dual TO PUBLIC;

-- UPPER and LOWER of a number or a date-time give its text, as Oracle's
-- implicit conversion does (the lookup dialogs search any column with
-- Upper("column") LIKE ...). Text arguments keep PostgreSQL's own functions.
CREATE OR REPLACE FUNCTION public.upper(p_value numeric)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

CREATE OR REPLACE FUNCTION public.lower(p_value numeric)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

CREATE OR REPLACE FUNCTION public.upper(p_value timestamp without time zone)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT to_char(p_value, 'DD/MM/YYYY') $$;

CREATE OR REPLACE FUNCTION public.lower(p_value timestamp without time zone)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT to_char(p_value, 'DD/MM/YYYY') $$;

-- TO_CHAR as Oracle has it, for the translated SQL (which calls
-- public.to_char by name, past pg_catalog's own overloads).
-- With one argument: the text Oracle writes for a value where a text is
-- wanted (|| writes its operands so): numbers without trailing zeros and
-- without the zero before the decimal point (1.5, .5, -.5), date-times as the
-- session's DateStyle writes them, texts as they are.
CREATE OR REPLACE FUNCTION public.to_char(p_value numeric)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT regexp_replace(trim_scale(p_value)::text, '^(-?)0\.', '\1.') $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value double precision)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT public.to_char(p_value::numeric) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value integer)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value bigint)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value text)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value timestamp without time zone)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value timestamp with time zone)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::timestamp without time zone::text $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value date)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::text $$;

-- With a format: PostgreSQL's, except that a number too wide for its mask
-- is all '#' (TO_CHAR(120, '09') is '###', as in Oracle, not ' ##').
CREATE OR REPLACE FUNCTION public.to_char(p_value numeric, p_format text)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
    SELECT CASE WHEN strpos(r, '#') > 0 THEN repeat('#', length(r)) ELSE r END
      FROM pg_catalog.to_char(p_value, p_format) AS r
$$;

CREATE OR REPLACE FUNCTION public.to_char(p_value double precision, p_format text)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT public.to_char(p_value::numeric, p_format) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value integer, p_format text)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT public.to_char(p_value::numeric, p_format) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value bigint, p_format text)
RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT public.to_char(p_value::numeric, p_format) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value timestamp without time zone, p_format text)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT pg_catalog.to_char(p_value, p_format) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value timestamp with time zone, p_format text)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT pg_catalog.to_char(p_value, p_format) $$;

CREATE OR REPLACE FUNCTION public.to_char(p_value interval, p_format text)
RETURNS text
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$ SELECT pg_catalog.to_char(p_value, p_format) $$;

-- Date-time plus or minus a number of days, as Oracle computes with dates
-- (SYSDATE - 30, a date + 0.5 is twelve hours later).
CREATE OR REPLACE FUNCTION public.timestamp_plus_days(p_value timestamp without time zone, p_days numeric)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value + p_days * interval '1 day' $$;

CREATE OR REPLACE FUNCTION public.days_plus_timestamp(p_days numeric, p_value timestamp without time zone)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value + p_days * interval '1 day' $$;

CREATE OR REPLACE FUNCTION public.timestamp_minus_days(p_value timestamp without time zone, p_days numeric)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value - p_days * interval '1 day' $$;

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_operator
                    WHERE oprname = '+' AND oprnamespace = 'public'::regnamespace
                      AND oprleft = 'timestamp'::regtype AND oprright = 'numeric'::regtype) THEN
        CREATE OPERATOR public.+ (LEFTARG = timestamp without time zone, RIGHTARG = numeric,
                                  FUNCTION = public.timestamp_plus_days);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_operator
                    WHERE oprname = '+' AND oprnamespace = 'public'::regnamespace
                      AND oprleft = 'numeric'::regtype AND oprright = 'timestamp'::regtype) THEN
        CREATE OPERATOR public.+ (LEFTARG = numeric, RIGHTARG = timestamp without time zone,
                                  FUNCTION = public.days_plus_timestamp);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_operator
                    WHERE oprname = '-' AND oprnamespace = 'public'::regnamespace
                      AND oprleft = 'timestamp'::regtype AND oprright = 'numeric'::regtype) THEN
        CREATE OPERATOR public.- (LEFTARG = timestamp without time zone, RIGHTARG = numeric,
                                  FUNCTION = public.timestamp_minus_days);
    END IF;
END
$$;

-- Subtraction where a date-time may stand on either side, as Oracle computes
-- with dates: a date-time minus a date-time is a number of days (twelve hours
-- are 0.5), minus a number of days it is a date-time, and numbers subtract as
-- numbers. PostgreSQL's own timestamp - timestamp gives an interval and comes
-- first in every search path, so the translated SQL calls this function by
-- name where it sees a date-time beside a "-". An untyped parameter (sent as
-- text) is a number of days.
CREATE OR REPLACE FUNCTION public.date_minus(p_left timestamp without time zone, p_right timestamp without time zone)
RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT extract(epoch FROM p_left - p_right) / 86400 $$;

CREATE OR REPLACE FUNCTION public.date_minus(p_left timestamp without time zone, p_days numeric)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_left - p_days * interval '1 day' $$;

CREATE OR REPLACE FUNCTION public.date_minus(p_left timestamp without time zone, p_days text)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_left - p_days::numeric * interval '1 day' $$;

CREATE OR REPLACE FUNCTION public.date_minus(p_left numeric, p_right numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_left - p_right $$;

-- TO_NUMBER of a text without a format, as Oracle reads it.
CREATE OR REPLACE FUNCTION public.to_number(p_value text)
RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_value::numeric $$;
