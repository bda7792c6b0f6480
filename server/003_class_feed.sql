-- SPDX-License-Identifier: GPL-3.0-or-later
-- Kelvaro's school server, step 3: the teacher's Class window reads which
-- step the server's schema is at, so that a program older or newer than
-- the schema says so and reads nothing. Everything else it reads through
-- the tables' row-level security and kelvaro.class_summary.
--
--     psql -X -v ON_ERROR_STOP=1 -d kelvaro -f 003_class_feed.sql
\set ON_ERROR_STOP on
SET client_min_messages = warning;
BEGIN;
DO $$
BEGIN
    IF to_regclass('kelvaro.version') IS NULL THEN
        RAISE EXCEPTION 'Kelvaro: apply step 1 (001_schema.sql) first.';
    END IF;
    IF to_regclass('kelvaro.class_summary') IS NULL THEN
        RAISE EXCEPTION 'Kelvaro: apply step 2 (002_class_summary.sql) first.';
    END IF;
END
$$;
LOCK TABLE kelvaro.version IN EXCLUSIVE MODE;
SELECT EXISTS (SELECT FROM kelvaro.version WHERE step = 3) AS kelvaro_step_applied \gset
\if :kelvaro_step_applied
\echo 'Kelvaro: step 3 is applied already.'
COMMIT;
\quit
\endif

-- The steps applied tell nobody anything about a pupil.
GRANT SELECT ON kelvaro.version TO kelvaro_teacher;

INSERT INTO kelvaro.version (step) VALUES (3);
COMMIT;
