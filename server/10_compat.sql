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
