-- korva: company of the session, the user's permission flags, company
-- permission and session formats.
--
-- The user is always session_user (the login of the connection), also inside
-- routines that run with their owner's rights.
--
-- The helpers that the triggers and the row rules call for every row or
-- statement are PL/pgSQL: PostgreSQL plans a SQL function that sets its own
-- search_path anew at every call, a PL/pgSQL one once per session.

-- True when the login of the connection is a superuser: superusers are not
-- restricted by the permission flags or by the company permission.
CREATE OR REPLACE FUNCTION korva.usuario_superusuario()
RETURNS boolean
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN COALESCE((SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname = session_user), false);
END
$$;

-- The company of the session: the value set by set_empresa on this session
-- when the user may use it (0 or less: every company the user may use);
-- otherwise the user's default company (korva.usuario); otherwise 1. The
-- setting is read again here because a session can write it directly.
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_empresa()
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_texto   text := NULLIF(current_setting('korva.empresa', true), '');
    v_empresa numeric;
BEGIN
    IF v_texto IS NOT NULL AND v_texto ~ '^\s*-?[0-9]+(\.[0-9]*)?\s*$' THEN
        v_empresa := v_texto::numeric;
        IF v_empresa <= 0 OR korva.permissao_empresa(v_empresa) = 1 THEN
            RETURN v_empresa;
        END IF;
        v_empresa := NULL;
    END IF;
    SELECT u.codigo_empresa_padrao INTO v_empresa
      FROM korva.usuario u
     WHERE u.login = session_user;
    RETURN COALESCE(v_empresa, 1);
END
$$;

-- Makes a company the company of the session (until the session ends or the
-- company is set again). A NULL company returns to the default; 0 or less
-- means every company the user may use; any other company must be one the
-- user may use.
CREATE OR REPLACE FUNCTION korva.pkg_korva__set_empresa(p_empresa numeric)
RETURNS void
LANGUAGE plpgsql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF p_empresa > 0 AND korva.permissao_empresa(p_empresa) <> 1 THEN
        RAISE EXCEPTION 'O usuário % não tem permissão para trabalhar com a empresa %.',
              upper(session_user), p_empresa
              USING ERRCODE = '42501';
    END IF;
    PERFORM set_config('korva.empresa', COALESCE(p_empresa::text, ''), false);
END
$$;

-- Permission flags of the user: 1 = denied. NULL when the user has no row in
-- korva.usuario (the module reads NULL as allowed).
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_insert()
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN (SELECT u.no_insert FROM korva.usuario u WHERE u.login = session_user);
END
$$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_update()
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN (SELECT u.no_update FROM korva.usuario u WHERE u.login = session_user);
END
$$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_delete()
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN (SELECT u.no_delete FROM korva.usuario u WHERE u.login = session_user);
END
$$;

-- A key given as numeric, in the integer type of the key columns: NULL when
-- no integer key can have it (a fraction, or past the integer's range).
-- Routines that take keys as numeric compare them so, so that the key's
-- index serves: compared as numeric, the whole table would be read.
-- PL/pgSQL, as the other helpers: planned once per session.
CREATE OR REPLACE FUNCTION korva.chave_inteira(p_valor numeric)
RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN CASE WHEN p_valor = trunc(p_valor) AND p_valor BETWEEN -2147483648 AND 2147483647
                THEN p_valor::integer END;
END
$$;

-- 1 when the user may work with the company, else 0:
--  * a superuser may use every existing company;
--  * a user with todas_empresas = 1 may use every existing company;
--  * any other user only the companies listed for it in korva.usuario_empresa;
--  * a user without a row in korva.usuario may use none.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_empresa numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN CASE
               WHEN p_empresa IS NULL THEN 0
               WHEN NOT EXISTS (SELECT 1 FROM korva_fis.empresa e WHERE e.codigo_empresa = p_empresa) THEN 0
               WHEN korva.usuario_superusuario() THEN 1
               WHEN EXISTS (SELECT 1 FROM korva.usuario u
                             WHERE u.login = session_user AND u.todas_empresas = 1) THEN 1
               WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa ue
                             WHERE ue.login = session_user AND ue.codigo_empresa = p_empresa) THEN 1
               ELSE 0
             END::numeric;
END
$$;

-- The companies whose orders the user may read and write, for the row
-- policies of 88_seguranca.sql: NULL when every company (a superuser, or a
-- user with todas_empresas = 1), else the companies of korva.usuario_empresa
-- (none for a login without a row in korva.usuario).
CREATE OR REPLACE FUNCTION korva.empresas_usuario()
RETURNS integer[]
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    RETURN CASE
               WHEN korva.usuario_superusuario() THEN NULL
               WHEN EXISTS (SELECT 1 FROM korva.usuario u
                             WHERE u.login = session_user AND u.todas_empresas = 1) THEN NULL
               ELSE ARRAY(SELECT ue.codigo_empresa FROM korva.usuario_empresa ue
                           WHERE ue.login = session_user ORDER BY ue.codigo_empresa)
             END;
END
$$;

-- Session formats: dates written into texts read dd/mm/yyyy, and numbers do
-- not depend on the server's locale.
CREATE OR REPLACE FUNCTION korva.set_nls_parameters()
RETURNS void
LANGUAGE sql VOLATILE
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT set_config('DateStyle', 'SQL, DMY', false);
    SELECT set_config('lc_numeric', 'C', false);
    SELECT NULL::void;
$$;

