#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills a cluster of tests/school/cluster.sh with a school's worth of data,
# as the superuser on its socket, for the figures of the school's server
# and of the teacher's Class window:
#
#  - PUPILS pupils (default 2,000), "Pupil 1" to "Pupil N", sharing the
#    role pupil_a as the machines of a school that share one account;
#  - ANSWERS answers (default 10 million), one a second in turn from each
#    pupil, the last at END (default 2026-12-24 12:00 UTC, a Thursday), each
#    fact about as often, one in five wrong, a few over a minute long;
#    written through the trigger that keeps the summary, a tenth at a time;
#  - each pupil's verdicts on the 144 facts 1 x 1 to 12 x 12, some known
#    and some not at END, and 20 timed tests each;
#  - the pupils in classes of 30 in turn ("Class 1" holds Pupil 1 to 30),
#    class 1 taught by the role teacher_t.
#
# Usage: school_fill.sh CLUSTER_LINK. Prints one line of what it wrote.
set -euo pipefail
link=$1
dir=$(readlink "$link")
port=$(sed -n 's/^PORT=//p' "$dir/env")
answers=${ANSWERS:-10000000}
pupils=${PUPILS:-2000}
end=${END:-2026-12-24 12:00:00+00}
admin=(psql -X -q -At -v ON_ERROR_STOP=1 -h "$dir" -p "$port" -U postgres -d kelvaro)
start=$(date +%s%N)

"${admin[@]}" -v pupils="$pupils" <<'SQL'
INSERT INTO kelvaro.pupils (role, name)
SELECT 'pupil_a', format('Pupil %s', p) FROM generate_series(1, :pupils) AS p;
SQL
chunks=10
perChunk=$((answers / chunks))
for chunk in $(seq 0 $((chunks - 1))); do
    "${admin[@]}" -v pupils="$pupils" -v n="$perChunk" -v chunk="$chunk" -v total="$answers" -v end="$end" <<'SQL'
INSERT INTO kelvaro.answers (uuid, role, name, first, second, given, is_right, milliseconds, source,
    answered_at, utc_offset)
SELECT gen_random_uuid(), 'pupil_a', format('Pupil %s', 1 + g % :pupils),
       1 + (g / :pupils) % 12, 1 + (g / :pupils / 12) % 12, 0, g % 5 <> 0,
       CASE WHEN g % 97 = 0 THEN 95000 ELSE 800 + g % 4000 END, 'practice',
       timestamptz :'end' - (:total - 1 - g) * interval '1 second', 3600
FROM generate_series(:chunk::bigint * :n, (:chunk + 1)::bigint * :n - 1) AS g;
SQL
done
"${admin[@]}" -v pupils="$pupils" -v end="$end" <<'SQL'
INSERT INTO kelvaro.verdicts (role, name, first, second, known_until, right_on_two_days)
SELECT 'pupil_a', format('Pupil %s', p), f, s,
       CASE WHEN (p + f * s) % 7 = 0 THEN NULL
            ELSE timestamptz :'end' + ((p * 7 + f * 3 + s) % 10 - 3) * interval '1 day' END,
       (p + f + s) % 4 <> 0
FROM generate_series(1, :pupils) AS p, generate_series(1, 12) AS f, generate_series(1, 12) AS s;
INSERT INTO kelvaro.timed_tests (uuid, role, name, right_count, wrong_count, ended_at, utc_offset)
SELECT gen_random_uuid(), 'pupil_a', format('Pupil %s', p), 10 + (p * 3 + t * 7) % 25, (p + t) % 4,
       timestamptz :'end' - t * interval '1 day', 3600
FROM generate_series(1, :pupils) AS p, generate_series(1, 20) AS t;
INSERT INTO kelvaro.classes (name) SELECT format('Class %s', c) FROM generate_series(1, (:pupils + 29) / 30) AS c;
INSERT INTO kelvaro.class_members (class, role, name)
SELECT 1 + (p - 1) / 30, 'pupil_a', format('Pupil %s', p) FROM generate_series(1, :pupils) AS p;
INSERT INTO kelvaro.class_teachers VALUES (1, 'teacher_t');
VACUUM ANALYZE;
SQL
finish=$(date +%s%N)
"${admin[@]}" -F ' ' -c "SELECT (SELECT count(*) FROM kelvaro.answers), (SELECT count(*) FROM kelvaro.summary),
    (SELECT count(*) FROM kelvaro.verdicts), (SELECT count(*) FROM kelvaro.timed_tests)" |
    awk -v t="$(((finish - start) / 1000000000))" \
        '{ printf "  %d answers, %d summary rows, %d verdicts and %d timed tests written in %.0f s\n", $1, $2, $3, $4, t }'
