-- The people who may log in, with an Argon2id hash of their password (never
-- the password itself), and the departments whose programs each may use.
CREATE TABLE IF NOT EXISTS tbUser (
    UserCode     VARCHAR(20) PRIMARY KEY NOT NULL
        CONSTRAINT "tbUser.UserCode empty or longer than 20" CHECK (length(trim(UserCode)) BETWEEN 1 AND 20),
    UserName     VARCHAR(100) NOT NULL
        CONSTRAINT "tbUser.UserName empty or longer than 100" CHECK (length(trim(UserName)) BETWEEN 1 AND 100),
    PasswordHash VARCHAR(255) NOT NULL
        CONSTRAINT "tbUser.PasswordHash not an Argon2id hash" CHECK (PasswordHash LIKE '$argon2id$%')
);

CREATE TABLE IF NOT EXISTS tbUserDepartment (
    UserCode VARCHAR(20) NOT NULL REFERENCES tbUser (UserCode) ON DELETE CASCADE,
    DeptCode VARCHAR(10) NOT NULL
        CONSTRAINT "tbUserDepartment.DeptCode empty or longer than 10" CHECK (length(trim(DeptCode)) BETWEEN 1 AND 10),
    PRIMARY KEY (UserCode, DeptCode)
);
