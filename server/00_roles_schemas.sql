-- Roles and schemas of the transfer-order module.
--
-- Roles are cluster-wide: they are created only when missing, and never with a
-- password (a DBA sets passwords on a real server; the private development
-- cluster trusts local connections).
--
--   korva_owner      owns every object of the module (NOLOGIN, never a
--                    superuser); the routines with owner's rights run as it
--   korva_user       every login of the module: reads, and writes only its
--                    own session rows
--   korva_inclusao   the write rights that a user's flags in korva.usuario
--   korva_alteracao  give (insert, update, delete of transfer orders); kept
--   korva_exclusao   from korva.usuario by 88_seguranca.sql
--   ot_admin     demo user: every permission, every company
--   ot_consulta  demo user: read-only (may not insert, update or delete)
--   ot_filial    demo user: companies 2 and 3 only; may not delete

DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['korva_owner', 'korva_user', 'korva_inclusao', 'korva_alteracao', 'korva_exclusao'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = r) THEN
            EXECUTE format('CREATE ROLE %I NOLOGIN', r);
        END IF;
    END LOOP;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'ot_admin') THEN
        CREATE ROLE ot_admin LOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'ot_consulta') THEN
        CREATE ROLE ot_consulta LOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'ot_filial') THEN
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

-- The owner is an ordinary role whatever an earlier version made of it. It
-- reads every session's start time (to clear the rows of ended sessions) and
-- gives and takes the write roles as the users' flags change.
ALTER ROLE korva_owner NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;

DO $$
DECLARE
    r text;
BEGIN
    IF NOT pg_catalog.pg_has_role('korva_owner', 'pg_read_all_stats', 'MEMBER') THEN
        GRANT pg_read_all_stats TO korva_owner;
    END IF;
    FOREACH r IN ARRAY ARRAY['korva_inclusao', 'korva_alteracao', 'korva_exclusao'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                        WHERE m.roleid = pg_catalog.to_regrole(r)
                          AND m.member = pg_catalog.to_regrole('korva_owner')
                          AND m.admin_option) THEN
            EXECUTE format('GRANT %I TO korva_owner WITH ADMIN OPTION', r);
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

