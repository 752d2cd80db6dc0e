-- korva.pkg_erro__mensagem_erro(text): the user's message for a raw error
-- text as the client library reports it, e.g.
--   ERROR:  duplicate key value violates unique constraint "pk_x"
--   DETAIL:  Key (id)=(1) already exists.
--   CONTEXT:  PL/pgSQL function ...
-- Rules (in this order; server/README.md lists them for users of the module):
--  1. The text is split into lines (LF, CR LF or CR).
--  2. A line that begins with a field label (DETAIL, HINT, CONTEXT, QUERY,
--     STATEMENT, LOCATION, "LINE n", or the Portuguese DETALHE, DICA,
--     CONTEXTO, CONSULTA, COMANDO, LOCAL, "LINHA n") is dropped, and so
--     is every following line up to the next line that starts a new message
--     with a severity prefix (ERROR:, ERRO:, FATAL:, PANIC:, PÂNICO:).
--  3. From each kept line, leading prefixes are removed repeatedly: severity
--     prefixes (ERROR:, ERRO:, FATAL:, PANIC:, PÂNICO:), SQLSTATE codes
--     ("23505:", "P0001:": five capitals/digits with at least one digit) and
--     Oracle-like codes ("ORA-20001:", "PLS-00201:").
--  4. A kept line that is a constraint violation becomes a Portuguese message:
--     - unique key ("duplicate key value violates unique constraint" /
--       "viola a restrição de unicidade"):
--       "Registro já cadastrado. Não é permitido gravar dois registros com a mesma chave."
--     - foreign key of a delete or key update, i.e. the line begins with
--       "update or delete on table" / "atualização ou exclusão em tabela", or
--       the whole raw text contains "is still referenced" / "ainda é referenciad":
--       "Não é possível excluir ou alterar este registro, pois ele é utilizado por outros registros."
--     - any other foreign key ("violates foreign key constraint" /
--       "viola a restrição de chave estrangeira"):
--       "Registro relacionado não encontrado. O valor informado não existe no cadastro correspondente."
--     - check ("violates check constraint" / "viola a restrição de verificação"):
--       "Valor inválido. O registro não atende à regra de validação <constraint name>."
--     - a missing privilege ("permission denied for ..." / "permissão negada
--       para ...") or a row outside the user's companies ("... violates
--       row-level security policy ..."):
--       "O usuário não tem permissão para esta operação."
--  5. Other lines stay as they are (a routine's refusal is already the user's
--     message). Empty lines at the start and end are dropped; the kept lines
--     are joined with line feeds.
--  6. NULL gives NULL. A text with nothing left after rules 2 and 3 comes back
--     trimmed but otherwise unchanged.

CREATE OR REPLACE FUNCTION korva.pkg_erro__mensagem_erro(p_mensagem text)
RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    c_severidade constant text := '^\s*(ERROR|ERRO|FATAL|PANIC|PÂNICO):\s*';
    c_campo      constant text :=
        '^\s*(DETAIL|HINT|CONTEXT|QUERY|STATEMENT|LOCATION|DETALHE|DICA|CONTEXTO|CONSULTA|COMANDO|LOCAL):'
        || '|^\s*(LINE|LINHA)\s+[0-9]+:';
    v_linhas     text[];
    v_linha      text;
    v_antes      text;
    v_saida      text[] := ARRAY[]::text[];
    v_pulando    boolean := false;
    v_restricao  text;
BEGIN
    IF p_mensagem IS NULL THEN
        RETURN NULL;
    END IF;

    v_linhas := regexp_split_to_array(p_mensagem, E'\r\n|\r|\n');

    FOREACH v_linha IN ARRAY v_linhas LOOP
        IF v_linha ~ c_campo THEN
            v_pulando := true;
            CONTINUE;
        END IF;
        IF v_pulando THEN
            IF v_linha ~ c_severidade THEN
                v_pulando := false;
            ELSE
                CONTINUE;
            END IF;
        END IF;

        -- Technical prefixes, possibly several in a row ("ERROR:  P0001: ...").
        LOOP
            v_antes := v_linha;
            v_linha := regexp_replace(v_linha, c_severidade, '');
            v_linha := regexp_replace(v_linha, '^\s*(?=[A-Z0-9]{5}:)[A-Z]*[0-9][A-Z0-9]*:\s*', '');
            v_linha := regexp_replace(v_linha, '^\s*[A-Z]{2,5}-[0-9]{3,5}:\s*', '');
            EXIT WHEN v_linha = v_antes;
        END LOOP;

        IF v_linha ~ 'duplicate key value violates unique constraint'
           OR v_linha ~ 'viola a restrição de unicidade' THEN
            v_linha := 'Registro já cadastrado. Não é permitido gravar dois registros com a mesma chave.';
        ELSIF v_linha ~ 'violates foreign key constraint'
              OR v_linha ~ 'viola a restrição de chave estrangeira' THEN
            IF v_linha ~ '^\s*(update or delete on table|atualização ou exclusão em tabela)'
               OR strpos(p_mensagem, 'is still referenced') > 0
               OR strpos(p_mensagem, 'ainda é referenciad') > 0 THEN
                v_linha := 'Não é possível excluir ou alterar este registro, pois ele é utilizado por outros registros.';
            ELSE
                v_linha := 'Registro relacionado não encontrado. O valor informado não existe no cadastro correspondente.';
            END IF;
        ELSIF v_linha ~ 'violates check constraint'
              OR v_linha ~ 'viola a restrição de verificação' THEN
            v_restricao := substring(v_linha FROM '(?:constraint|verificação) "([^"]*)"');
            v_linha := 'Valor inválido. O registro não atende à regra de validação'
                       || COALESCE(' ' || v_restricao, '') || '.';
        ELSIF strpos(v_linha, 'is still referenced') > 0 THEN
            v_linha := 'Não é possível excluir ou alterar este registro, pois ele é utilizado por outros registros.';
        ELSIF v_linha ~ '^\s*(permission denied for|permissão negada para)'
              OR v_linha ~ 'violates row-level security policy|viola a política de segurança por linha' THEN
            v_linha := 'O usuário não tem permissão para esta operação.';
        END IF;

        v_saida := v_saida || v_linha;
    END LOOP;

    -- Empty lines at both ends go.
    WHILE cardinality(v_saida) > 0 AND btrim(v_saida[1], E' \t') = '' LOOP
        v_saida := v_saida[2:];
    END LOOP;
    WHILE cardinality(v_saida) > 0 AND btrim(v_saida[cardinality(v_saida)], E' \t') = '' LOOP
        v_saida := v_saida[1:cardinality(v_saida) - 1];
    END LOOP;

    IF cardinality(v_saida) = 0 THEN
        RETURN btrim(p_mensagem, E' \t\r\n');
    END IF;
    RETURN rtrim(array_to_string(v_saida, E'\n'), E' \t');
END
$$;
