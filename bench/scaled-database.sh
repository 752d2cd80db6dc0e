# Sourced by the benchmark scripts after scripts/common.sh and ot_pg_start:
# ot_scaled_database DB makes (once) the copy of the demo database scaled to
# the group's volume, about 400 MB and a minute or two to make; when it
# exists, brings its server objects up to date.
ot_scaled_database() {
  local db="$1"
  if ! "$OT_PG_BIN/psql" -XtAc "select 1 from pg_database where datname = '$db'" | grep -q 1 \
     || ! "$OT_PG_BIN/psql" -d "$db" -XtAc \
          "select 1 from korva_pcp.ordem_transferencia where id_ordem_transferencia between 100001 and 300000 limit 1" \
          2>/dev/null | grep -q 1; then
    ot_say "bench: scaling a copy of the demo database ($db)"
    "$OT_PG_BIN/psql" -Xq -c "drop database if exists $db" >/dev/null
    ot_load_db "$db"
    "$OT_PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$OT_ROOT/bench/generate.sql" >/dev/null
  else
    ot_load_db "$db" # brings the server objects up to date
  fi
}

# ot_without_history_copy DB makes DB_sem_historico again: a copy of DB as it
# is now, without the history's triggers, the reference of what the history
# costs. No session may be connected to DB while it is copied.
ot_without_history_copy() {
  local db="$1" copy="$1_sem_historico"
  "$OT_PG_BIN/psql" -Xq -c "drop database if exists $copy" >/dev/null
  "$OT_PG_BIN/psql" -Xq -v ON_ERROR_STOP=1 -c "create database $copy template $db" >/dev/null
  "$OT_PG_BIN/psql" -Xq -v ON_ERROR_STOP=1 -d "$copy" >/dev/null <<'SQL'
DO $$
DECLARE
    t record;
BEGIN
    FOR t IN SELECT tgname, tgrelid::regclass AS tabela FROM pg_trigger
              WHERE tgname LIKE 'tg_ordem_transferencia%historico%' LOOP
        EXECUTE format('DROP TRIGGER %I ON %s', t.tgname, t.tabela);
    END LOOP;
END
$$;
SQL
}
