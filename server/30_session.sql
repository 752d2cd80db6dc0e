-- Session-parameter rows: korva.korva_session.
--
-- The host writes its connection parameters as rows (name, n_value, c_value)
-- and the module reads and deletes them on the same database session. The
-- rows live in korva.korva_session_dados, keyed by an identifier of the
-- database session; the view korva.korva_session shows, inserts, updates and
-- deletes only the rows of the session that uses it.

-- Identifier of the current database session: backend process id plus the
-- backend's start time, so a process id reused by a later session gives a
-- different identifier.
CREATE OR REPLACE FUNCTION korva.session_id()
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT pg_backend_pid()::text || ':' ||
           COALESCE((SELECT floor(extract(epoch FROM a.backend_start) * 1000000)::bigint::text
                       FROM pg_stat_get_activity(pg_backend_pid()) a
                      LIMIT 1), '0')
$$;

CREATE TABLE IF NOT EXISTS korva.korva_session_dados (
    sid      varchar(40)  NOT NULL DEFAULT korva.session_id(),
    name     varchar(200) NOT NULL,
    n_value  numeric,
    c_value  varchar(4000)
);
CREATE INDEX IF NOT EXISTS ix_korva_session_dados_sid ON korva.korva_session_dados (sid, name);

CREATE OR REPLACE VIEW korva.korva_session AS
    SELECT d.name, d.n_value, d.c_value
      FROM korva.korva_session_dados d
     WHERE d.sid = (SELECT korva.session_id());

-- Rows of sessions that have ended are removed whenever rows are added. A
-- session counts as ended when no backend has its process id, or the backend
-- with that process id started at another time (a reused process id).
CREATE OR REPLACE FUNCTION korva.korva_session_limpa()
RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    DELETE FROM korva.korva_session_dados d
     WHERE NOT EXISTS (
               SELECT 1
                 FROM pg_stat_get_activity(NULL) a
                WHERE split_part(d.sid, ':', 1) = a.pid::text
                  AND (a.backend_start IS NULL
                       OR split_part(d.sid, ':', 2) =
                          floor(extract(epoch FROM a.backend_start) * 1000000)::bigint::text));
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER tg_korva_session_limpa
    AFTER INSERT ON korva.korva_session_dados
    FOR EACH STATEMENT EXECUTE FUNCTION korva.korva_session_limpa();

-- The application user of the session: the name the host gives in its row
-- "*BDE*USER NAME" stays with the session, in the setting
-- korva.usuario_aplicacao, after the module has read and deleted the rows.
-- The order history records it next to the login, which no session can
-- change (a session can write the setting itself).
CREATE OR REPLACE FUNCTION korva.tg_korva_session_usuario()
RETURNS trigger
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF NEW.sid = korva.session_id() THEN
        PERFORM set_config('korva.usuario_aplicacao', COALESCE(NEW.c_value, ''), false);
    END IF;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER tg_korva_session_usuario
    AFTER INSERT OR UPDATE ON korva.korva_session_dados
    FOR EACH ROW WHEN (NEW.name = '*BDE*USER NAME')
    EXECUTE FUNCTION korva.tg_korva_session_usuario();
