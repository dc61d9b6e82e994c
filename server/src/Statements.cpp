#include "src/Statements.h"

namespace hhs {

const std::vector<std::pair<const char*, const char*>>& Statements::All() {
    static const std::vector<std::pair<const char*, const char*>> all = {
        {"ping", "SELECT 1"},
        // accounts and devices
        {"device_by_id",
         "SELECT id, account_id, token_hash FROM devices WHERE device_id = $1 FOR UPDATE"},
        {"device_by_token", "SELECT id, account_id, token_hash FROM devices WHERE token_hash = $1"},
        {"account_insert",
         "INSERT INTO accounts (name, created_at) VALUES ('', $1::timestamptz) RETURNING id"},
        {"account_default_name",
         "UPDATE accounts SET name = 'Player ' || id WHERE id = $1 RETURNING name"},
        {"account_name", "SELECT name FROM accounts WHERE id = $1"},
        {"account_rename", "UPDATE accounts SET name = $2 WHERE id = $1"},
        {"account_names",
         "SELECT id, name FROM accounts WHERE id IN (SELECT "
         "jsonb_array_elements_text($1::jsonb)::bigint)"},
        {"device_insert",
         "INSERT INTO devices (device_id, account_id, token_hash, created_at) VALUES ($1, $2, $3, "
         "$4::timestamptz)"},
        {"device_token", "UPDATE devices SET token_hash = $2 WHERE id = $1"},
        {"device_move", "UPDATE devices SET account_id = $2, token_hash = $3 WHERE id = $1"},
        // link codes
        {"code_insert",
         "INSERT INTO link_codes (code_hash, account_id, expires_at) VALUES ($1, $2, "
         "$3::timestamptz)"},
        {"code_take",
         "SELECT account_id, used_at IS NOT NULL, expires_at <= $2::timestamptz FROM link_codes "
         "WHERE code_hash = $1 "
         "FOR UPDATE"},
        {"code_used", "UPDATE link_codes SET used_at = $2::timestamptz WHERE code_hash = $1"},
        // saves: the stored one and which of the sent ledger ids it took, read in one
        // snapshot without a lock; then one statement that writes the merge and the new
        // ledger entries only while the version is still the one read ($2); no row back
        // means another call stored a version first.
        {"save_get", "SELECT version, body::text FROM saves WHERE account_id = $1"},
        {"save_read",
         "SELECT s.version, s.body::text, (SELECT coalesce(jsonb_agg(entry_id), '[]')::text FROM "
         "save_ledger WHERE account_id = $1 AND entry_id IN (SELECT "
         "jsonb_array_elements_text($2::jsonb))) FROM (SELECT) one LEFT JOIN saves s ON "
         "s.account_id = $1"},
        {"save_write",
         "WITH put AS (INSERT INTO saves (account_id, version, body, updated_at) VALUES ($1, $3, "
         "$4::jsonb, $5::timestamptz) ON CONFLICT (account_id) DO UPDATE SET version = "
         "EXCLUDED.version, body = EXCLUDED.body, updated_at = EXCLUDED.updated_at "
         "WHERE saves.version = $2::bigint RETURNING account_id), "
         "taken AS (INSERT INTO save_ledger (account_id, entry_id, item, delta, applied_at) "
         "SELECT put.account_id, e.id, e.item, e.delta, $5::timestamptz FROM put, "
         "jsonb_to_recordset($6::jsonb) AS e(id text, item text, delta bigint)) "
         "SELECT account_id FROM put"},
        // scores: the standing read without a lock, then one statement that writes the
        // standing only while it is still the one read ($5, -1 for none), the history row
        // and the week's growth with it; no row back means another call moved it first.
        {"score_standing",
         "SELECT score, EXTRACT(EPOCH FROM updated_at)::float8 FROM board_scores WHERE board = $1 "
         "AND account_id = $2"},
        {"score_accept",
         "WITH put AS (INSERT INTO board_scores (board, account_id, score, updated_at) "
         "VALUES ($1, $2, $3, $4::timestamptz) ON CONFLICT (board, account_id) DO UPDATE SET "
         "score = EXCLUDED.score, updated_at = EXCLUDED.updated_at "
         "WHERE board_scores.score = $5::bigint RETURNING account_id), "
         "history AS (INSERT INTO score_history (account_id, board, score, at, accepted) "
         "SELECT account_id, $1, $3, $4::timestamptz, true FROM put), "
         "week AS (INSERT INTO board_scores (board, account_id, score, updated_at) "
         "SELECT $6::text, account_id, $7::bigint, $4::timestamptz FROM put WHERE $6::text <> '' "
         "ON CONFLICT (board, account_id) DO UPDATE SET score = board_scores.score + "
         "EXCLUDED.score, updated_at = EXCLUDED.updated_at RETURNING score) "
         "SELECT (SELECT score FROM week) FROM put"},
        {"score_refused",
         "INSERT INTO score_history (account_id, board, score, at, accepted) VALUES ($1, $2, $3, "
         "$4::timestamptz, false)"},
        {"board_page",
         "SELECT account_id, score FROM board_scores WHERE board = $1 AND account_id > $2 ORDER BY "
         "account_id LIMIT $3"},
        // events
        {"events_insert",
         "INSERT INTO events (day, account_id, line) SELECT $1::date, $2, l FROM "
         "jsonb_array_elements_text($3::jsonb) AS l"},
    };
    return all;
}

}  // namespace hhs
