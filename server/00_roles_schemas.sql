-- Roles and schemas of the transfer-order module.
--
-- Roles are cluster-wide: they are created only when missing, and never with a
-- password (a DBA sets passwords on a real server; the private development
-- cluster trusts local connections).
--
--   korva_user   application role (NOLOGIN) that holds every table privilege
--   ot_admin     demo user: every permission, every company
--   ot_consulta  demo user: read-only (may not insert, update or delete)
--   ot_filial    demo user: companies 2 and 3 only; may not delete

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
        CREATE ROLE korva_user NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ot_admin') THEN
        CREATE ROLE ot_admin LOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ot_consulta') THEN
        CREATE ROLE ot_consulta LOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ot_filial') THEN
        CREATE ROLE ot_filial LOGIN;
    END IF;
END
$$;

DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['ot_admin', 'ot_consulta', 'ot_filial'] LOOP
        IF NOT pg_has_role(r, 'korva_user', 'MEMBER') THEN
            EXECUTE format('GRANT korva_user TO %I', r);
        END IF;
    END LOOP;
END
$$;

CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_pcp;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_fin;
CREATE SCHEMA IF NOT EXISTS korva_mat;

GRANT USAGE ON SCHEMA korva, korva_pcp, korva_ven, korva_fis, korva_fin, korva_mat TO korva_user;
