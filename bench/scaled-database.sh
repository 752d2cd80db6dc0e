# Sourced by the benchmark scripts after scripts/common.sh and ot_pg_start:
# ot_scaled_database makes (once) the copy of the demo database scaled to the
# group's volume, ot_bench, about 400 MB and a minute or two to make; when it
# exists, brings its server objects up to date.
ot_scaled_database() {
  if ! "$OT_PG_BIN/psql" -XtAc "select 1 from pg_database where datname = 'ot_bench'" | grep -q 1 \
     || ! "$OT_PG_BIN/psql" -d ot_bench -XtAc \
          "select 1 from korva_pcp.ordem_transferencia where id_ordem_transferencia > 100000 limit 1" 2>/dev/null | grep -q 1; then
    ot_say "bench: scaling a copy of the demo database (ot_bench)"
    "$OT_PG_BIN/psql" -Xq -c "drop database if exists ot_bench" >/dev/null
    ot_load_db ot_bench
    "$OT_PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -d ot_bench -f "$OT_ROOT/bench/generate.sql" >/dev/null
  else
    ot_load_db ot_bench # brings the server objects up to date
  fi
}
