#include "src/Statements.h"

namespace hhs {

const std::vector<std::pair<const char*, const char*>>& Statements::All() {
    static const std::vector<std::pair<const char*, const char*>> all = {
        {"ping", "SELECT 1"},
        // accounts and devices
        {"device_by_id",
         "SELECT id, account_id, token_hash FROM devices WHERE device_id = $1 FOR UPDATE"},
        {"device_by_token",
         "SELECT d.id, d.account_id, d.token_hash, a.created_at FROM devices d JOIN accounts a ON "
         "a.id = d.account_id "
         "WHERE d.token_hash = $1"},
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
        // saves
        {"save_get", "SELECT version, body::text FROM saves WHERE account_id = $1"},
        {"save_ensure",
         "INSERT INTO saves (account_id, version, body, updated_at) VALUES ($1, 0, '{}', "
         "$2::timestamptz) "
         "ON CONFLICT (account_id) DO NOTHING"},
        {"save_lock", "SELECT version, body::text FROM saves WHERE account_id = $1 FOR UPDATE"},
        {"save_put",
         "UPDATE saves SET version = $2, body = $3::jsonb, updated_at = $4::timestamptz WHERE "
         "account_id = $1"},
        {"ledger_take",
         "INSERT INTO save_ledger (account_id, entry_id, item, delta, applied_at) VALUES ($1, $2, "
         "$3, $4, $5::timestamptz) "
         "ON CONFLICT DO NOTHING RETURNING entry_id"},
        // scores
        {"score_lock",
         "SELECT score, EXTRACT(EPOCH FROM updated_at)::float8 FROM board_scores WHERE board = $1 "
         "AND account_id = $2 FOR UPDATE"},
        {"score_put",
         "INSERT INTO board_scores (board, account_id, score, updated_at) VALUES ($1, $2, $3, "
         "$4::timestamptz) "
         "ON CONFLICT (board, account_id) DO UPDATE SET score = EXCLUDED.score, updated_at = "
         "EXCLUDED.updated_at"},
        {"score_add",
         "INSERT INTO board_scores (board, account_id, score, updated_at) VALUES ($1, $2, $3, "
         "$4::timestamptz) "
         "ON CONFLICT (board, account_id) DO UPDATE SET score = board_scores.score + "
         "EXCLUDED.score, "
         "updated_at = EXCLUDED.updated_at RETURNING score"},
        {"score_history",
         "INSERT INTO score_history (account_id, board, score, at, accepted) VALUES ($1, $2, $3, "
         "$4::timestamptz, $5)"},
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
