-- Accounts and the devices that sign in to them; a device holds the hash of its token.
CREATE TABLE accounts (
    id         bigserial PRIMARY KEY,
    name       text NOT NULL,
    created_at timestamptz NOT NULL
);

CREATE TABLE devices (
    id         bigserial PRIMARY KEY,
    device_id  text NOT NULL UNIQUE,
    account_id bigint NOT NULL REFERENCES accounts (id),
    token_hash text NOT NULL UNIQUE,
    created_at timestamptz NOT NULL
);

-- A link code is kept as its hash too; it serves once, before it expires.
CREATE TABLE link_codes (
    code_hash  text PRIMARY KEY,
    account_id bigint NOT NULL REFERENCES accounts (id),
    expires_at timestamptz NOT NULL,
    used_at    timestamptz
);

CREATE TABLE saves (
    account_id bigint PRIMARY KEY REFERENCES accounts (id),
    version    bigint NOT NULL,
    body       jsonb NOT NULL,
    updated_at timestamptz NOT NULL
);

-- Every ledger entry a save took, so a resent one is applied once.
CREATE TABLE save_ledger (
    account_id bigint NOT NULL REFERENCES accounts (id),
    entry_id   text NOT NULL,
    item       text NOT NULL,
    delta      bigint NOT NULL,
    applied_at timestamptz NOT NULL,
    PRIMARY KEY (account_id, entry_id)
);

-- The standing of an account on a board (a week and a day are boards of their own).
CREATE TABLE board_scores (
    board      text NOT NULL,
    account_id bigint NOT NULL REFERENCES accounts (id),
    score      bigint NOT NULL,
    updated_at timestamptz NOT NULL,
    PRIMARY KEY (board, account_id)
);

CREATE TABLE score_history (
    id         bigserial PRIMARY KEY,
    account_id bigint NOT NULL REFERENCES accounts (id),
    board      text NOT NULL,
    score      bigint NOT NULL,
    at         timestamptz NOT NULL,
    accepted   boolean NOT NULL
);
CREATE INDEX score_history_account ON score_history (account_id, at);
