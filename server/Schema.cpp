#include "Database.h"

namespace server {

// Each step moves the schema one version on; a database remembers the last one it took, so the
// server brings an older database up to date at start, and several servers can share one.
// Answers and level results are partitioned by class: a class's rows stay together, and a
// larger installation spreads the partitions over machines (README, "Beyond one school").
const std::vector<Migration>& migrations() {
    static const std::vector<Migration> steps = {
        {1, R"sql(
CREATE TABLE teachers (
    id bigserial PRIMARY KEY,
    email text NOT NULL UNIQUE,
    password_hash text NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE sessions (
    token_hash text PRIMARY KEY,
    teacher_id bigint NOT NULL REFERENCES teachers ON DELETE CASCADE,
    csrf text NOT NULL,
    expires_at timestamptz NOT NULL
);
CREATE TABLE login_failures (
    email text NOT NULL,
    address text NOT NULL,
    at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX login_failures_email ON login_failures (email, at);
CREATE INDEX login_failures_address ON login_failures (address, at);
CREATE TABLE classes (
    id bigserial PRIMARY KEY,
    teacher_id bigint NOT NULL REFERENCES teachers ON DELETE CASCADE,
    name text NOT NULL,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE join_codes (
    code text PRIMARY KEY,
    class_id bigint NOT NULL REFERENCES classes ON DELETE CASCADE,
    expires_at timestamptz NOT NULL
);
CREATE TABLE members (
    id bigserial PRIMARY KEY,
    class_id bigint NOT NULL REFERENCES classes ON DELETE CASCADE,
    device_id text NOT NULL,
    child_id text NOT NULL,
    name text NOT NULL,
    token_hash text NOT NULL UNIQUE,
    joined_at timestamptz NOT NULL DEFAULT now(),
    UNIQUE (class_id, device_id, child_id)
);
CREATE TABLE answers (
    class_id bigint NOT NULL,
    member_id bigint NOT NULL,
    row_id bigint NOT NULL,
    at timestamptz NOT NULL,
    mode int NOT NULL,
    operation text NOT NULL,
    tier int NOT NULL,
    level int NOT NULL,
    question text NOT NULL,
    answer text NOT NULL,
    correct boolean NOT NULL,
    seconds real NOT NULL,
    PRIMARY KEY (class_id, member_id, row_id)
) PARTITION BY HASH (class_id);
CREATE TABLE level_results (
    class_id bigint NOT NULL,
    member_id bigint NOT NULL,
    row_id bigint NOT NULL,
    at timestamptz NOT NULL,
    mode int NOT NULL,
    tier int NOT NULL,
    level int NOT NULL,
    stars int NOT NULL,
    won boolean NOT NULL,
    PRIMARY KEY (class_id, member_id, row_id)
) PARTITION BY HASH (class_id);
)sql"},
        {2, R"sql(
DO $$
BEGIN
  FOR i IN 0..7 LOOP
    EXECUTE format('CREATE TABLE answers_%s PARTITION OF answers FOR VALUES WITH (MODULUS 8, REMAINDER %s)', i, i);
    EXECUTE format('CREATE TABLE level_results_%s PARTITION OF level_results FOR VALUES WITH (MODULUS 8, REMAINDER %s)', i, i);
  END LOOP;
END $$;
CREATE INDEX answers_member_at ON answers (class_id, member_id, at);
)sql"},
    };
    return steps;
}

}  // namespace server
