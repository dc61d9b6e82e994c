-- The analytics lines the game sends, by the day they arrived.
CREATE TABLE events (
    id         bigserial PRIMARY KEY,
    day        date NOT NULL,
    account_id bigint NOT NULL REFERENCES accounts (id),
    line       text NOT NULL
);
CREATE INDEX events_day ON events (day);
