-- korva: company of the session, the user's permission flags, company
-- permission and session formats.
--
-- The user is always session_user (the login of the connection), also inside
-- routines that run with their owner's rights.

-- True when the login of the connection is a superuser: superusers are not
-- restricted by the permission flags or by the company permission.
CREATE OR REPLACE FUNCTION korva.usuario_superusuario()
RETURNS boolean
LANGUAGE sql STABLE
SET search_path = pg_catalog
AS $$
    SELECT COALESCE((SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname = session_user), false)
$$;

-- The company of the session: the value set by set_empresa on this session;
-- otherwise the user's default company (korva.usuario); otherwise 1.
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_empresa()
RETURNS numeric
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
DECLARE
    v_texto   text := NULLIF(current_setting('korva.empresa', true), '');
    v_empresa numeric;
BEGIN
    IF v_texto IS NOT NULL THEN
        RETURN v_texto::numeric;
    END IF;
    SELECT u.codigo_empresa_padrao INTO v_empresa
      FROM korva.usuario u
     WHERE u.login = session_user;
    RETURN COALESCE(v_empresa, 1);
END
$$;

-- Makes a company the company of the session (until the session ends or the
-- company is set again). A NULL company returns to the default.
CREATE OR REPLACE FUNCTION korva.pkg_korva__set_empresa(p_empresa numeric)
RETURNS void
LANGUAGE sql VOLATILE
SET search_path = pg_catalog
AS $$
    SELECT set_config('korva.empresa', COALESCE(p_empresa::text, ''), false);
    SELECT NULL::void;
$$;

-- Permission flags of the user: 1 = denied. NULL when the user has no row in
-- korva.usuario (the module reads NULL as allowed).
CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_insert()
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$ SELECT u.no_insert FROM korva.usuario u WHERE u.login = session_user $$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_update()
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$ SELECT u.no_update FROM korva.usuario u WHERE u.login = session_user $$;

CREATE OR REPLACE FUNCTION korva.pkg_korva__get_no_delete()
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$ SELECT u.no_delete FROM korva.usuario u WHERE u.login = session_user $$;

-- 1 when the user may work with the company, else 0:
--  * a superuser may use every existing company;
--  * a user with todas_empresas = 1 may use every existing company;
--  * any other user only the companies listed for it in korva.usuario_empresa;
--  * a user without a row in korva.usuario may use none.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(p_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog
AS $$
    SELECT CASE
             WHEN p_empresa IS NULL THEN 0
             WHEN NOT EXISTS (SELECT 1 FROM korva_fis.empresa e WHERE e.codigo_empresa = p_empresa) THEN 0
             WHEN korva.usuario_superusuario() THEN 1
             WHEN EXISTS (SELECT 1 FROM korva.usuario u
                           WHERE u.login = session_user AND u.todas_empresas = 1) THEN 1
             WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa ue
                           WHERE ue.login = session_user AND ue.codigo_empresa = p_empresa) THEN 1
             ELSE 0
           END::numeric
$$;

-- Session formats: dates written into texts read dd/mm/yyyy, and numbers do
-- not depend on the server's locale.
CREATE OR REPLACE FUNCTION korva.set_nls_parameters()
RETURNS void
LANGUAGE sql VOLATILE
SET search_path = pg_catalog
AS $$
    SELECT set_config('DateStyle', 'SQL, DMY', false);
    SELECT set_config('lc_numeric', 'C', false);
    SELECT NULL::void;
$$;

GRANT SELECT ON korva.config_korva TO korva_user;
